#pragma once
// The program's banner and usage text.

constexpr int kVersionMajor = 5;
constexpr int kVersionMinor = 62;

void PrintBanner();
void PrintUsage();
