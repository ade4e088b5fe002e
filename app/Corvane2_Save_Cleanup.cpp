#include "app/EditionProfile.h"
#include "app/RunProgram.h"

int main(int argc, char **argv)
{
    return RunProgram(argc, argv, Edition2Profile());
}
