// Markers for the messages of a network protocol. A message lists them in its DESCRIBE_FACTS.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/describe.h"

namespace tamberlode::Protocol {

// How wide a field is on the wire.
struct Int8Attribute {};
struct Int16Attribute {};
struct Int32Attribute {};

enum class SendMode { ToClient, ToServer, Both };
DESCRIBE_ENUM(SendMode, ToClient, ToServer, Both)

struct MessageModeAttribute {
    SendMode Mode = SendMode::ToClient;

    DESCRIBE(MessageModeAttribute, void, Mode)
};

struct ModuleAttribute {
    std::int32_t MessageCode = 0;
    std::string ModuleName;

    DESCRIBE(ModuleAttribute, void, MessageCode, ModuleName)
};

struct IProtocolMessageInterface {
    DESCRIBE(IProtocolMessageInterface, void)
};

struct IProtocolStructInterface {
    DESCRIBE(IProtocolStructInterface, void)
};

struct IDerivedMessageInterface : IProtocolMessageInterface {
    DESCRIBE(IDerivedMessageInterface, IProtocolMessageInterface)
};

}  // namespace tamberlode::Protocol
