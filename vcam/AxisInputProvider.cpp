/*
 * Holds a single unowned pointer to the installed input provider; destroying a provider clears it
 * only while that provider is still the installed one.
 */
#include "vcam/AxisInputProvider.h"

namespace trackside::vcam {

namespace {
IAxisInputProvider* installed = nullptr;
}  // namespace

IAxisInputProvider::~IAxisInputProvider() {
    RemoveAxisInputProvider(*this);
}

void InstallAxisInputProvider(IAxisInputProvider* provider) {
    installed = provider;
}

void RemoveAxisInputProvider(const IAxisInputProvider& provider) {
    if (installed == &provider) installed = nullptr;
}

IAxisInputProvider* InstalledAxisInputProvider() {
    return installed;
}

}  // namespace trackside::vcam
