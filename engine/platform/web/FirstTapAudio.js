// Browsers keep a page's sound off until the player touches it. SDL's browser audio hands its
// audio context here when it opens the device; the context is resumed by the first tap, click or
// key press (within that event, as browsers require), and the listeners then remove themselves.
// Emscripten 3.1.6 lacks this helper, which SDL 2.26 expects to find.
// Put before the module's code (--pre-js), so that SDL's inline JavaScript finds it by name.
function autoResumeAudioContext(context) {
    if (!context || context.state === "running") return;
    const events = ["touchend", "mousedown", "keydown"];
    const resume = function () {
      if (context.state !== "suspended") {
        events.forEach(function (name) { document.removeEventListener(name, resume, true); });
        return;
      }
      context.resume().then(function () {
        events.forEach(function (name) { document.removeEventListener(name, resume, true); });
      });
    };
    events.forEach(function (name) { document.addEventListener(name, resume, true); });
}
