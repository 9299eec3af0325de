#version 330

// The cheaper bloom for small screens: four diagonal taps instead of eight,
// the same bright-pass and the same kind of glow.

// What the renderer may rely on when the frame is drawn through this shader
// (keep it in step with `threshold` and the taps): brightPart is exactly
// zero for a texel whose brightest channel is at most 140 of 255, as 140/255
// lies below the threshold (140.25 of 255) and smoothstep gives 0 there; so
// where every tap sees only such texels the glow is zero and the colour is
// the source texel itself, as a plain copy draws it. The source is read where
// the pixel lies and every tap lies 2 texels across and 2 down;
// nothing else of where the pixel lies is used.
// quiet: at most 140 within 2

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

const float threshold = 0.55;
const float strength = 0.8;

vec3 brightPart(vec2 uv)
{
    vec3 c = texture(texture0, uv).rgb;
    float peak = max(c.r, max(c.g, c.b));
    return c*smoothstep(threshold, 1.0, peak);
}

void main()
{
    vec2 px = 1.0/vec2(textureSize(texture0, 0));
    vec4 source = texture(texture0, fragTexCoord);

    vec3 glow = brightPart(fragTexCoord + vec2( 2.0,  2.0)*px)
              + brightPart(fragTexCoord + vec2(-2.0,  2.0)*px)
              + brightPart(fragTexCoord + vec2( 2.0, -2.0)*px)
              + brightPart(fragTexCoord + vec2(-2.0, -2.0)*px);

    vec3 colour = source.rgb + glow*0.25*strength;
    finalColor = vec4(min(colour, vec3(1.0)), source.a)*colDiffuse*fragColor;
}
