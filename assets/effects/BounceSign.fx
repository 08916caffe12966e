# A hanging board twangs like a ruler.
length 0.5
level -8 at 0.6

wood    0     0.12    0  pitch=290
string  0     0.48   -1  pitch=120,150,160 flutter=24,0.85
metal   0.02  0.1   -14  pitch=1500 times=2 every=0.09
