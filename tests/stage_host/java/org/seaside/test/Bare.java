package org.seaside.test;

// A host class that implements none of the methods the native side asks for.
public final class Bare {
    public static void unrelated() {}
}
