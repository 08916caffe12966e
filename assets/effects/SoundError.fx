# Two sour grunts of a reed: no.
length 0.42
level -16 at 0.85

square  0  0.14   0  pitch=175,165 low=1200 env=arch times=2 every=0.18 step=-3
saw     0  0.14  -4  pitch=186,174 low=1500 env=arch times=2 every=0.18 step=-3
wood    0  0.05  -6  pitch=300 times=2 every=0.18
