#include <iostream>

int main() {
    std::cout << "Enter the no. of subjects : ";
    int n = 0;
    std::cin >> n;
    std::cout << "Enter the marks of " << n << " subjects : ";
    int total = 0;
    for (int i = 0; i < n; ++i) {
        // A mark that cannot be read counts as 0.
        int m = 0;
        std::cin >> m;
        total = total + m;
    }
    // The mean of the marks, divided as reals and held in single precision.
    float p = static_cast<float>(static_cast<double>(total) / n);
    std::cout << "Total marks of student : " << total << std::endl;
    std::cout << "Percentage : " << p << "%" << std::endl;
    return 0;
}
