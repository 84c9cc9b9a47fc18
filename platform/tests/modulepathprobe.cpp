// A module whose location tst_modulepath asks for.
extern "C" __attribute__((visibility("default"))) int modulePathProbe()
{
    return 1;
}
