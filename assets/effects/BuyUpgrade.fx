# Coins on the counter and the shop's bell.
length 0.85
from 0.23
level -10 at 0.3

wood  0     0.08  -3  pitch=380
coin  0     0.14  -4  pitch=2900 times=6 every=0.035 scatter=0.02 vary=4 fade=1
bell  0.12  0.7    0  pitch=D7
bell  0.12  0.7   -5  pitch=A6
