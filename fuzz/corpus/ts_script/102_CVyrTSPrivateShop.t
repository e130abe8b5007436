CQelTSTrigger
{
    tid = "102";
    CQelTSGroup
    {
        gid = "0";
        CVyrTSContStart
        {
            cid = "0";
            CVyrTSPrivateShop
            {
            }
        }
    }
}
