#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class Texture;

// The program's frames: in a window and in real time, or without a display, one at a time.
class App {
 public:
  // Call before anything is drawn. Throws one clear line when there is no display.
  static void OpenWindow(const std::string& title, int width = 1334, int height = 750);
  // Steps and draws the world until the window is closed or Quit is called, then shuts down.
  static void Run();
  // Quits the world, then waits until the files handed to the writer are on the disk.
  static void Shutdown();

  // Without a window. One frame that draws only the cameras that have a target texture.
  static void Step(float seconds);
  // The same, but the frame is drawn whole, as the window would draw it, into a picture that nobody sees, and waited
  // for: for timing frames as a player meets them.
  static void StepDrawn(float seconds);
  // Draws the world as it stands, at the size of `Screen`. No time passes.
  static std::shared_ptr<Texture> Capture();
  // The same picture written as a PNG file, encoded from what was read back, with no texture made of it.
  static void SaveCapture(const std::filesystem::path& file);
  // Gives `Screen` a size, and lays everything out for it.
  static void Resize(int width, int height);

  // The loop ends after this frame.
  static void Quit();
  static bool QuitRequested();
  // Takes a quit back, as a program starts: for a process that runs one after another, as tests do.
  static void ForgetQuit();

  // Frames a second while nobody touches the game; 0 or less means 60. Input always gets 60, so that drags are smooth.
  static int TargetFrameRate();
  static void SetTargetFrameRate(int rate);
  // The next frames come at the full rate for a moment, as while a scene loads: for a chain of steps that each wait
  // for the next frame, called on every frame of it.
  static void Hurry();
  // A frame begins once `real_now` (as Time::RealNow counts) has come, and not later: for a wait that ends then, which
  // the frames of a slow rate, or those between two at the full rate, would otherwise end late. Called on every frame
  // of the wait.
  static void FrameAt(double real_now);
  // The earliest that the frame being stepped asked for, or infinity.
  static double FrameDue();
  // The next frame begins at once, even while the loop sleeps before it: for work on another thread that a wait ends
  // with, which calls it as it is done. Safe on any thread.
  static void Wake();
};

}  // namespace platform
