#pragma once

namespace engine {

template <class T>
class Type;

struct Shading {
    float greyscale = 0;   // 0-1
    float brightness = 1;  // 0-1
    float flash = 0;       // 0-1, toward white
    bool additive = false;
};

/// Lets content and animators name the members of a drawable's shading directly.
template <class T>
void DescribeShading(Type<T>& type, Shading T::*shading) {
    type.Field("greyscale", shading, &Shading::greyscale);
    type.Field("brightness", shading, &Shading::brightness);
    type.Field("flash", shading, &Shading::flash);
    type.Field("additive", shading, &Shading::additive);
}

}  // namespace engine
