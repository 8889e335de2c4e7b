#pragma once

/// The owner of the chip-configuration sections. Their readers are handed it as a sign that a section is being read;
/// the lines themselves come from VPersistency::ReadLine().
class VChipMultibusConfig
{
};
