package com.pemberol.english.Marvo;

import java.util.ArrayList;
import java.util.List;

// The host's main activity as the game sees it: every call is written down. It has no
// "isNetWorkOk", so the game must read that as false.
public final class TolboGameActivity {
    public static final List<String> calls = new ArrayList<>();

    static synchronized void note(String call) { calls.add(call); }

    public static void sendMSG_PlayVedio() { note("sendMSG_PlayVedio()"); }

    public static void sendMSG_PlayGameVedio() { note("sendMSG_PlayGameVedio()"); }

    public static void sendMSG_ColoseAPPDialog() { note("sendMSG_ColoseAPPDialog()"); }

    public static void sendMSG_toMore() { note("sendMSG_toMore()"); }

    public static void sendMSG_UmengAnalytics(String name, int kind) {
        note("sendMSG_UmengAnalytics(" + name + "," + kind + ")");
    }

    public static void sendMSG_UpdateMediaImages(String path) {
        note("sendMSG_UpdateMediaImages(" + path + ")");
    }
}
