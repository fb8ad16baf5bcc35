/*
 * Pins that the HEAD, GET and POST constants hold their names without any connection being opened
 * first.
 */
#include "javax/microedition/io/HttpConnection.h"

#include "java/lang/String.h"

#include <gtest/gtest.h>

using javax::microedition::io::HttpConnection;

TEST(HttpConnectionTest, MethodNamesExistFromTheStart) {
    EXPECT_TRUE(HttpConnection::HEAD->equals(u"HEAD"));
    EXPECT_TRUE(HttpConnection::GET->equals(u"GET"));
    EXPECT_TRUE(HttpConnection::POST->equals(u"POST"));
}
