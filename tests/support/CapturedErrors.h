#pragma once

#include <gtest/gtest.h>
#include <string>
#include <utility>

// What an action wrote to the standard error stream.
template <typename Action>
std::string errorsWrittenBy(Action&& action)
{
    testing::internal::CaptureStderr();
    std::forward<Action>(action)();
    return testing::internal::GetCapturedStderr();
}
