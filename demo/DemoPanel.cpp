#include "DemoPanel.h"

std::vector<DemoPanelFactory>& DemoPanelFactories()
{
    static std::vector<DemoPanelFactory> factories;
    return factories;
}
