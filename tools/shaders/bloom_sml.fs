#version 330

// The cheaper bloom for small screens: four diagonal taps instead of eight,
// the same bright-pass and the same kind of glow.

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
