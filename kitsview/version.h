#pragma once
// The release kitsview belongs to; kitsplay of the same release writes the
// pages it reads.

constexpr char kKitsviewVersion[] = "5.62";
