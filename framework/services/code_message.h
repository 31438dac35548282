// The base of messages that carry a result code.
#pragma once

#include <string>

namespace tamberlode {

class MessageClassInterface {
public:
    virtual ~MessageClassInterface() = default;
    virtual void DispatchMessage() = 0;
};

class CodeMessageBase : public MessageClassInterface {
public:
    int code = 0;
    std::string e;
};

}  // namespace tamberlode
