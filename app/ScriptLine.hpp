#pragma once
#include <string>

/// One line of a script (see docs/scripting.md), read but not played, so that reading needs no game.
struct ScriptLine {
    enum class Action {
        Nothing,  ///< a blank line or a comment
        Click,
        Drag,         ///< from one object to another
        DragToPoint,  ///< from an object to a point of the screen
        Type,
        Release,
        Down,  ///< the pointer goes down at a point
        Move,  ///< the pointer moves to a point (dragging when it is down)
        Up,    ///< the pointer goes up at a point
        Wait,
        Shot,
        ExpectScene,
        ExpectText,
        ExpectActive,
        ExpectInteractable,
        ExpectKey,
        ExpectMissing,
        PrintText,
        PrintActive,
        PrintScene,
        PrintKey,
        PrintObjects,
    };
    /// The longest wait a line may ask for, in seconds.
    static constexpr double kLongestWait = 3600;

    Action action = Action::Nothing;
    std::string first;   ///< the object, the scene, the key, the file or the text to type
    std::string second;  ///< the second object of a drag, the text or value an expectation reads
    float x = 0;         ///< a point's pixels from the left of the screen
    float y = 0;         ///< a point's pixels from the top of the screen
    double seconds = 0;  ///< wait: finite, from 0 to kLongestWait
    bool expected = false;  ///< expect active / interactable

    /// Reads `line`; false with `error` saying what is wrong when it is not a line of the language.
    static bool Read(const std::string& line, ScriptLine& read, std::string& error);
};
