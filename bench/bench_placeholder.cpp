// Does nothing and exits with 0, without running any benchmark.
int main(){}
