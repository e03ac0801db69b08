package org.seaside.shelltest;

// Test-only natives standing in for the platform's renderer: launch the game, run frames, and
// report what is on stage.
public final class Driver {
    public static native void launch(String assetRoot, String writablePath);

    public static native void frames(int n);

    // "key=value" lines about the running scene and the host answers the game read.
    public static native String report();

    public static native void shutdown();
}
