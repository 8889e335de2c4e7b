#pragma once

#include <string>

/// The product's name; with `forVersionText` it ends in a blank, so that the version can follow directly.
std::string GetProductLine(bool forVersionText);
std::string GetProductDistribVersion();
