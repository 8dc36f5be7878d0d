#include <cstdio>

int main() {
    std::puts("The game is not assembled yet.");
    return 0;
}
