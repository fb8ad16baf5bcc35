#include "java/lang/Object.h"

#include "java/lang/Class.h"
#include "java/lang/String.h"

namespace java::lang {

using com::tallowmere::memory::Reference;

bool Object::equals(Reference<Object> other) {
    return other.get() == static_cast<Object*>(queryInterface(OBJECT_CLASS_ID));
}

bool Object::instanceOf(int classId) {
    return classId == OBJECT_CLASS_ID;
}

// The address is that of the Object part, whichever class or interface the
// object was reached through.
int Object::hashCode() {
    return static_cast<int>(reinterpret_cast<intptr_t>(queryInterface(OBJECT_CLASS_ID)));
}

Reference<String> Object::toString() {
    return Integer::toString(hashCode());
}

void* Object::queryInterface(int classId) {
    return classId == OBJECT_CLASS_ID ? this : nullptr;
}

Reference<Class> Object::getClass() {
    return new Class();
}

} // namespace java::lang
