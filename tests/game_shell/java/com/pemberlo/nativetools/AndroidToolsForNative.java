package com.pemberlo.nativetools;

// The host tools class: its native methods are the game's entry points.
public final class AndroidToolsForNative {
    public static native void nativePlayMovieEnd();

    public static native void nativeCloseApp();

    public static native void nativeCancleCloseApp();
}
