CQelTSTrigger
{
    tid = "33";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSActRmvCoupon
            {
                taid = "255";
            }
        }
    }
}
