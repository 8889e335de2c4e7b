#pragma once

#include "BenchCluster.h"

#include <benchmark/benchmark.h>

// In the scenarios with traffic an iteration is one cycle of the bus.

/// The yardstick: for each PDU a copy of the header and of its bytes and a virtual call, and a call for the frame. Only
/// for a cluster without a slot buffer.
void BareCopy(benchmark::State& state, VApplication& application, const TBenchCluster& cluster);

/// The offline dispatch node with its PDU extraction.
void Extraction(benchmark::State& state, VApplication& application, const TBenchCluster& cluster);

/// An offline measurement: XCP node, extraction, statistics and cluster monitors.
void WholeChain(benchmark::State& state, VApplication& application, const TBenchCluster& cluster);

// In these an iteration is one trace of the example cluster's measurement, which the scenarios record first.

/// The trace window prints each line into a terminal whose output nobody reads.
void TraceLines(benchmark::State& state, VApplication& application, const TBenchCluster& cluster);

/// The yardstick of the trace: the column texts of each line, taken beforehand, go into a reused buffer with one
/// `fmt::format_to`.
void FormattedLines(benchmark::State& state, VApplication& application, const TBenchCluster& cluster);

/// An iteration is one rebuild of the extended cache.
void CacheRebuild(benchmark::State& state, VApplication& application, const TBenchCluster& cluster);

/// The counter in which the scenarios with traffic report their heap allocations.
inline constexpr const char* kAllocationsPerFrame = "allocations_per_frame";
