package com.pemberlo.plugin.credits;

import java.util.ArrayList;
import java.util.List;

// The host's user plug-in: the user centre, and the game requests the host may send.
public final class ZQCreditsActivity {
    public static final List<String> calls = new ArrayList<>();

    public static synchronized void sendMSG_openUsercenter() { calls.add("sendMSG_openUsercenter()"); }

    public static native void nativeOpenLevel(int id);

    public static native void nativeToStarGame();
}
