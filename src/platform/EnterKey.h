// Enter in a chat input: the key never reaches the input as a character; its press and its release
// each call back (Return and the keypad's Enter alike, repeats included).
#pragma once

#include <functional>

class QWidget;

void watchEnterKey(QWidget *input, std::function<void()> onPress, std::function<void()> onRelease);
