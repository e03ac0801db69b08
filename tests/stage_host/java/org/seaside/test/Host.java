package org.seaside.test;

import java.util.ArrayList;
import java.util.List;

// Static methods the native side calls; each call is written down for the test to read.
public final class Host {
    static final List<String> calls = new ArrayList<>();
    static int ticks = 0;

    // Non-ASCII characters as \{hex code point} so the output does not depend on the locale.
    static String escaped(String s) {
        StringBuilder out = new StringBuilder();
        s.codePoints().forEach(c -> {
            if (c >= 0x20 && c < 0x7f) out.appendCodePoint(c);
            else out.append("\\{").append(Integer.toHexString(c)).append('}');
        });
        return out.toString();
    }

    static synchronized void note(String call) {
        calls.add(call + " on " + (Thread.currentThread().getName().equals("main") ? "main" : "other"));
    }

    public static void ping() { note("ping()"); }

    public static void say(String text) { note("say(" + escaped(text) + ")"); }

    public static void mixed(String text, int n, boolean flag, float f) {
        note("mixed(" + escaped(text) + "," + n + "," + flag + "," + f + ")");
    }

    public static synchronized void tick(String text) { ticks += text.length() > 0 ? 1 : 0; }

    public static boolean isOk() { note("isOk()"); return true; }

    public static boolean isNot() { note("isNot()"); return false; }

    public static boolean boom() { note("boom()"); throw new IllegalStateException("boom"); }

    public static void voidBoom() { note("voidBoom()"); throw new IllegalStateException("voidBoom"); }
}
