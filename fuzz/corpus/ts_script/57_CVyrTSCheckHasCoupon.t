CQelTSTrigger
{
    tid = "57";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSCheckHasCoupon
            {
            }
        }
    }
}
