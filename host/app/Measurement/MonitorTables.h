#pragma once

class VBusMonitors;
class VTerminal;

/// Prints, for each channel, the statistics of both sides and the cluster monitor's table.
void PrintMonitorTables(VBusMonitors& monitors, VTerminal& terminal);
