#version 330

// Bloom for the whole frame: the bright parts of the picture are gathered from
// a few neighbouring taps and added back as a soft glow. Eight taps in two
// rings keep a full-screen pass cheap even on a software renderer.

// What the renderer may rely on when the frame is drawn through this shader
// (keep it in step with `threshold` and the taps): brightPart is exactly
// zero for a texel whose brightest channel is at most 140 of 255, as 140/255
// lies below the threshold (140.25 of 255) and smoothstep gives 0 there; so
// where every tap sees only such texels the glow is zero and the colour is
// the source texel itself, as a plain copy draws it. The source is read where
// the pixel lies and the far ring lies 4 texels across and 4 down;
// nothing else of where the pixel lies is used.
// quiet: at most 140 within 4

in vec2 fragTexCoord;
in vec4 fragColor;

uniform sampler2D texture0;
uniform vec4 colDiffuse;

out vec4 finalColor;

const float threshold = 0.55;  // brightness where the glow begins
const float strength = 0.9;    // how much glow is added back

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

    vec3 glow = vec3(0.0);
    // near ring: straight neighbours two pixels out
    glow += brightPart(fragTexCoord + vec2( 2.0,  0.0)*px);
    glow += brightPart(fragTexCoord + vec2(-2.0,  0.0)*px);
    glow += brightPart(fragTexCoord + vec2( 0.0,  2.0)*px);
    glow += brightPart(fragTexCoord + vec2( 0.0, -2.0)*px);
    // far ring: diagonals four pixels out, weaker
    vec3 far = vec3(0.0);
    far += brightPart(fragTexCoord + vec2( 4.0,  4.0)*px);
    far += brightPart(fragTexCoord + vec2(-4.0,  4.0)*px);
    far += brightPart(fragTexCoord + vec2( 4.0, -4.0)*px);
    far += brightPart(fragTexCoord + vec2(-4.0, -4.0)*px);
    glow = glow*0.16 + far*0.09;

    vec3 colour = source.rgb + glow*strength;
    finalColor = vec4(min(colour, vec3(1.0)), source.a)*colDiffuse*fragColor;
}
