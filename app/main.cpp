/*
 * Hands the arguments to runGuide and returns its exit status.
 */
#include "guide.h"

int main(int argc, char *argv[])
{
    return vostrel::app::runGuide(argc, argv);
}
