package org.seaside.test;

// Loads the native library named by the first argument, lets it call back into Host and prints
// what both sides saw: "native: ..." lines from the library, "call: ..." lines from Host.
public final class Runner {
    static native String runCalls();

    public static void main(String[] args) {
        System.loadLibrary(args[0]);
        String report = runCalls();
        for (String line : report.split("\n")) System.out.println("native: " + line);
        for (String call : Host.calls) System.out.println("call: " + call);
        System.out.println("ticks: " + Host.ticks);
    }
}
