#pragma once

// For headers that only hold references to the engine's components.
namespace platform {

class Animator;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Graphic;
class GridLayout;
class Image;
class InputField;
class RawImage;
class ScrollBar;
class ScrollView;
class Text;
class Texture;
class Toggle;

}  // namespace platform
