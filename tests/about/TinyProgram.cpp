// A program that does nothing: built with and without a file version for the version reader.
int main()
{
    return 0;
}
