/*
 * Defines the request-method names as shared strings, built during static initialisation, so
 * static initialisers in other files cannot count on them.
 */
#include "javax/microedition/io/HttpConnection.h"

#include "java/lang/String.h"

namespace javax::microedition::io {

using com::tallowmere::memory::Reference;
using java::lang::String;

const Reference<String> HttpConnection::HEAD = new String(u"HEAD");
const Reference<String> HttpConnection::GET = new String(u"GET");
const Reference<String> HttpConnection::POST = new String(u"POST");

} // namespace javax::microedition::io
