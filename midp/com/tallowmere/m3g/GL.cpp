/*
 * Sets the remembered GL state to its starting values; the texture unit and the vertex array's
 * size, type and stride match GL's own defaults.
 */
#include "com/tallowmere/m3g/GL.h"

namespace com::tallowmere::m3g {

GLenum GL::_activeTexture = GL_TEXTURE0;
GLenum GL::_clientActiveTexture = GL_TEXTURE0;
GLfixed GL::_colorRed = NO_COLOR;
GLfixed GL::_colorGreen = NO_COLOR;
GLfixed GL::_colorBlue = NO_COLOR;
GLfixed GL::_colorAlpha = NO_COLOR;
GLint GL::_vertexPointerSize = 4;
GLenum GL::_vertexPointerType = GL_FLOAT;
GLsizei GL::_vertexPointerStride = 0;
const void* GL::_vertexPointerPointer = nullptr;
GL::TextureUnit GL::_textureUnits[1];
GLint GL::_viewportX = 0;
GLint GL::_viewportY = 0;
// GL refuses negative sizes, so -1 equals no viewport it could have accepted.
GLint GL::_viewportWidth = -1;
GLint GL::_viewportHeight = -1;
bool GL::_updateVertexPointer = false;
bool GL::_updateTexCoordPointer = false;

} // namespace com::tallowmere::m3g
