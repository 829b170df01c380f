/*
 * Lets the library take its own flags, ends with 2 if others remain, then registers and runs the
 * scenarios.
 */
#include <benchmark/benchmark.h>

#include "scenarios.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  quorin::AddEngineScenarios();
  quorin::AddPlayScenarios();
  quorin::AddMenuScenarios();
  quorin::AddEditorScenarios();
  benchmark::RunSpecifiedBenchmarks();
}
