#pragma once
// A gesture the rider could not act on yet, kept for a short while (a jump asked for while
// falling is done on landing, if it is still fresh).
class QueueableAction {
public:
    enum class QueueableActionType : int { JUMP = 0 };

    QueueableActionType Type = QueueableActionType::JUMP;
    float TimeOfArrival = 0.0f;  // engine time
};
