#pragma once

#include "QzFrameworks/Database/Attributes.h"
#include "QzFrameworks/Database/VERudIva.h"
#include "app/Setup/JsonReader.h"

inline constexpr TJsonChoice kSideChoices[] = {{"A", 1}, {"B", 2}, {"AB", 3}};

inline constexpr TJsonChoice kServiceChoices[] = {
    {"application", VERudIva::kServiceApplication},
    {"nm", VERudIva::kServiceNm},
    {"diagState", VERudIva::kServiceDiagState},
    {"diagRequest", VERudIva::kServiceDiagRequest},
    {"diagResponse", VERudIva::kServiceDiagResponse},
    {"transportLayer", VERudIva::kServiceTransportLayer},
    {"other", VERudIva::kServiceOther},
    {"xcpPreConfigured", VERudIva::kServiceXcpPreConfigured},
    {"xcpRuntimeConfigured", VERudIva::kServiceXcpRuntimeConfigured},
    {"service", VERudIva::kServiceService},
    {"bap", VERudIva::kServiceBap},
};

/// Checks only what a schedule needs; judging the protocol parameters is the module's work.
VERudIva::TClusterAttributes ReadCluster(const VJsonValue& value);
/// Keys that are missing leave the controller's values as they are.
void ReadController(const VJsonValue& value, VERudIva::TControllerAttributes& controller);
VERudIva::TXcpSettings ReadXcpSettings(const VJsonValue& value);
