#pragma once

#include <GLES/gl.h>

namespace com::tallowmere::m3g {

// What drawing knows of the GL state, so that repeated calls can be skipped.
// Only one texture unit is ever used.
class GL {
public:
    struct TextureUnit {
        bool texture2DEnabled = false;
        bool texCoordArrayEnabled = false;
        GLint texCoordPointerSize = 4;
        GLenum texCoordPointerType = GL_FLOAT;
        GLsizei texCoordPointerStride = 0;
        const void* texCoordPointer = nullptr;
    };

    static constexpr GLfixed NO_COLOR = -1;

    static GLenum _activeTexture;
    static GLenum _clientActiveTexture;
    static GLfixed _colorRed, _colorGreen, _colorBlue, _colorAlpha;
    static GLint _vertexPointerSize;
    static GLenum _vertexPointerType;
    static GLsizei _vertexPointerStride;
    static const void* _vertexPointerPointer;
    static TextureUnit _textureUnits[1];
    static GLint _viewportX, _viewportY, _viewportWidth, _viewportHeight;
    static bool _updateVertexPointer;
    static bool _updateTexCoordPointer;

    static TextureUnit& activeUnit() { return _textureUnits[_activeTexture - GL_TEXTURE0]; }
    static TextureUnit& clientActiveUnit() { return _textureUnits[_clientActiveTexture - GL_TEXTURE0]; }
};

} // namespace com::tallowmere::m3g
