#pragma once

// The application: the platform creates it when the drawing surface first exists.
class AppDelegate {
  public:
    // Sets up the director, builds the home scene and asks the host to play the intro video.
    bool applicationDidFinishLaunching();
    // Pauses the director and the music, stops all effects.
    void applicationDidEnterBackground();
    // Resumes the director and the music.
    void applicationWillEnterForeground();
};
