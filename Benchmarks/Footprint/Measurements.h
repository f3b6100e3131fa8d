#pragma once

/// Each of these sets up its own scene and adds its figures to the report. Documentation/Performance.md explains them.
namespace Pellmora::Footprint {

class Report;

void measureStart(Report& report);
void measureIdling(Report& report);
void measureBusyIcons(Report& report);

void measureToggle(Report& report);
void measureSecondaryBar(Report& report);
void measureSearch(Report& report);
void measureSettings(Report& report);

void measureScaling(Report& report);

void measureGrowthOverToggles(Report& report);
void measureGrowthOverPrograms(Report& report);
void measureGrowthOverSettings(Report& report);

} // namespace Pellmora::Footprint
