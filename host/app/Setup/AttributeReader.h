#pragma once

#include "QzFrameworks/Database/Attributes.h"
#include "app/Setup/JsonReader.h"

inline constexpr TJsonChoice kSideChoices[] = {{"A", 1}, {"B", 2}, {"AB", 3}};

/// Checks only what a schedule needs; judging the protocol parameters is the module's work.
VERudIva::TClusterAttributes ReadCluster(const VJsonValue& value);
/// Keys that are missing leave the controller's values as they are.
void ReadController(const VJsonValue& value, VERudIva::TControllerAttributes& controller);
VERudIva::TXcpSettings ReadXcpSettings(const VJsonValue& value);
