package org.seaside.shelltest;

import com.pemberlo.nativetools.AndroidToolsForNative;
import com.pemberol.english.Marvo.TolboGameActivity;

// Drives start-up through the game's exported entry points, from a JVM thread that is not the
// rendering thread, and prints what both sides saw.
public final class Runner {
    static void print(String stage) {
        for (String line : Driver.report().split("\n")) System.out.println(stage + ": " + line);
    }

    public static void main(String[] args) throws Exception {
        System.loadLibrary("seaside");
        System.loadLibrary(args[0]);
        Driver.launch(args[1], args[2]);
        Driver.frames(3);
        print("before");
        boolean asked = TolboGameActivity.calls.contains("sendMSG_PlayVedio()");
        if (asked) {
            Thread video = new Thread(AndroidToolsForNative::nativePlayMovieEnd, "video");
            video.start();
            video.join();
        }
        Driver.frames(3);
        print("after");
        // A second end report changes nothing.
        AndroidToolsForNative.nativePlayMovieEnd();
        Driver.frames(3);
        print("again");
        Driver.shutdown();
        for (String call : TolboGameActivity.calls) System.out.println("call: " + call);
    }
}
