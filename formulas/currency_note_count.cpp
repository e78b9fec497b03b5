#include <iostream>

int main() {
    std::cout << "Enter the amount :  ";
    int a = 0;
    std::cin >> a;
    const int notes[] = {2000, 500, 200, 100, 50, 20, 10, 5, 2};
    int s = 0;
    int c = 0;
    // A note is compared with what is left (a - s), which never leaves the int
    // range, and s never passes a: the loop ends for every amount, and a
    // negative amount takes no notes.
    while (s < a) {
        int d = 1;
        for (int note : notes) {
            if (note <= a - s) {
                d = note;
                break;
            }
        }
        s = s + d;
        c = c + 1;
    }
    std::cout << "Total no. of notes for this amount : " << c;
    return 0;
}
