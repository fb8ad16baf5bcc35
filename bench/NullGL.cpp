// A GL that draws nothing, linked in front of the system's: with it, the
// time of a frame is the game's own tick and paint, batching included,
// without the driver's rasterising. Textures get names and nothing else; the
// vertex array is remembered, since the window saves and restores it around
// each present; other queries answer as a fresh context would.

#include <GLES/gl.h>
#include <GLES/glext.h>

#include <cstring>

namespace {
GLuint nextTexture = 1;
GLint vertexSize = 4;
GLenum vertexType = GL_FLOAT;
GLsizei vertexStride = 0;
const void* vertexPointer = nullptr;
} // namespace

extern "C" {

void glClearColor(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glColor4f(GLfloat, GLfloat, GLfloat, GLfloat) {}
void glOrthof(GLfloat, GLfloat, GLfloat, GLfloat, GLfloat, GLfloat) {}
void glTranslatef(GLfloat, GLfloat, GLfloat) {}
void glBindTexture(GLenum, GLuint) {}
void glBlendFunc(GLenum, GLenum) {}
void glClear(GLbitfield) {}
void glClearColorx(GLfixed, GLfixed, GLfixed, GLfixed) {}
void glColor4x(GLfixed, GLfixed, GLfixed, GLfixed) {}
void glColorPointer(GLint, GLenum, GLsizei, const void*) {}
void glCopyTexSubImage2D(GLenum, GLint, GLint, GLint, GLint, GLint, GLsizei, GLsizei) {}
void glDeleteTextures(GLsizei, const GLuint*) {}
void glDepthMask(GLboolean) {}
void glDisable(GLenum) {}
void glDisableClientState(GLenum) {}
void glDrawArrays(GLenum, GLint, GLsizei) {}
void glEnable(GLenum) {}
void glEnableClientState(GLenum) {}
void glFinish() {}
void glFlush() {}
GLenum glGetError() {
    return GL_NO_ERROR;
}
void glLoadIdentity() {}
void glMatrixMode(GLenum) {}
void glPixelStorei(GLenum, GLint) {}
void glPopMatrix() {}
void glPushMatrix() {}
void glReadPixels(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*) {}
void glScissor(GLint, GLint, GLsizei, GLsizei) {}
void glTexCoordPointer(GLint, GLenum, GLsizei, const void*) {}
void glTexEnvi(GLenum, GLenum, GLint) {}
void glTexEnvx(GLenum, GLenum, GLfixed) {}
void glTexImage2D(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*) {}
void glTexParameteri(GLenum, GLenum, GLint) {}
void glTexParameterx(GLenum, GLenum, GLfixed) {}
void glTexSubImage2D(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*) {}
void glVertexPointer(GLint size, GLenum type, GLsizei stride, const void* pointer) {
    vertexSize = size;
    vertexType = type;
    vertexStride = stride;
    vertexPointer = pointer;
}
void glViewport(GLint, GLint, GLsizei, GLsizei) {}

void glGenTextures(GLsizei count, GLuint* names) {
    for (GLsizei i = 0; i < count; ++i) names[i] = nextTexture++;
}

void glGetIntegerv(GLenum name, GLint* values) {
    values[0] = 0;
    if (name == GL_VIEWPORT) values[1] = values[2] = values[3] = 0;
    if (name == GL_MAX_TEXTURE_SIZE) values[0] = 4096;
    if (name == GL_MATRIX_MODE) values[0] = GL_MODELVIEW;
    if (name == GL_VERTEX_ARRAY_SIZE) values[0] = vertexSize;
    if (name == GL_VERTEX_ARRAY_TYPE) values[0] = static_cast<GLint>(vertexType);
    if (name == GL_VERTEX_ARRAY_STRIDE) values[0] = vertexStride;
}

// The window asks only for colours.
void glGetFloatv(GLenum, GLfloat* values) {
    values[0] = values[1] = values[2] = values[3] = 0;
}

void glGetPointerv(GLenum name, void** values) {
    *values = name == GL_VERTEX_ARRAY_POINTER ? const_cast<void*>(vertexPointer) : nullptr;
}

void glGetTexEnviv(GLenum, GLenum, GLint* values) {
    values[0] = GL_MODULATE;
}

GLboolean glIsEnabled(GLenum) {
    return GL_FALSE;
}

// The window keeps drawing into its own framebuffer, which it takes from the
// real driver; nothing reaches it.
const GLubyte* glGetString(GLenum name) {
    static const char extensions[] = "GL_OES_framebuffer_object";
    static const char other[] = "none";
    return reinterpret_cast<const GLubyte*>(name == GL_EXTENSIONS ? extensions : other);
}

} // extern "C"
