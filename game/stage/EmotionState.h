#pragma once

// The expression a stage cat's speech bubble shows; the bubble's children are in this order.
enum class EmotionState {
    ExclamationMark = 0,
    LoveLove = 1,
    QuestionMark = 2,
    Groove = 3,
    Panic = 4,
    Confuse = 5,
    Ellipsis = 6,
    Flower = 7,
};
