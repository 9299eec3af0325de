// The boss level's state machines: one per boss, chosen by bossnum and run
// by upboss while the boss's hittable copy lives.
#pragma once

void upiceman();
void upfrisbee();
void upspinna();
void upspzman();
void uppyropig();
void upzombo();
void upbattyboss();
void upmushee();
void uprolloboss();
